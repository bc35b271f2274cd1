#pragma once
// The base of dialogs' help ids: a dialog's topic is 0x20000 plus its number, so that the ids of
// dialogs never meet the ids of messages (their own numbers, below 0x20000).

namespace gradplot {

inline constexpr unsigned long kDialogTopicBase = 0x20000;

}  // namespace gradplot
