#pragma once
// The help topic of each of the program's dialogs: 0x20000 plus the dialog's number, so that
// the ids of dialogs never meet the ids of messages (their own numbers, below 0x20000).
#include <vector>

class QWidget;

namespace gradplot {

inline constexpr unsigned long kDialogTopicBase = 0x20000;

// The topic of the dialog `window` is, by its class; 0 for a window without one.
unsigned long DialogTopic(const QWidget& window);

// Every dialog topic, for the test that each has its page.
std::vector<unsigned long> DialogTopics();

}  // namespace gradplot
