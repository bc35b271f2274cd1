#pragma once
// The help topic of each of the program's dialog classes (forms/DialogTopic.h).
#include <vector>

#include "forms/DialogTopic.h"

class QWidget;

namespace gradplot {

// The topic of the dialog `window` is, by its class; 0 for a window without one.
unsigned long DialogTopic(const QWidget& window);

// Every dialog topic, for the test that each has its page.
std::vector<unsigned long> DialogTopics();

}  // namespace gradplot
