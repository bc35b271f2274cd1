#pragma once
// The program's start and end: single instance, captured standard output, settings and
// shell registration, the command line's project, the first tip, and the settings written
// back at the end.
#include <QStringList>

namespace platform {
class SingleInstance;
}

namespace gradwin {

class MainWindow;

// Another start's requests reach the window: come forward, open a handed-over project.
void acceptHandOvers(platform::SingleInstance& instance, MainWindow& window);

// The process's exit status (254 and 253 when another instance holds or took the start).
int runGradWin(const QStringList& arguments);

}  // namespace gradwin
