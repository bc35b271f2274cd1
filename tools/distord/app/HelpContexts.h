#pragma once
// The help contexts of Distord's dialogs (help/topics.map): 0x20000 plus the dialog's number,
// apart from the ids of controls and commands. F1 in a dialog and a click on any of its
// controls in context help show its topic.

namespace distord {

inline constexpr unsigned long kPcoaDialogContext = 0x20000 + 102;
inline constexpr unsigned long kReportDialogContext = 0x20000 + 103;

}  // namespace distord
