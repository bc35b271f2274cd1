#pragma once
// gradplot's start: one instance per user and display (a second start hands its CON file or
// document over and ends), the settings in gradplot.ini, the splash, the main window, the
// services the models use, the tip of the day; at the end the settings are written back.
#include <QStringList>

namespace platform {
class SingleInstance;
}

namespace gradplot {

class MainWindow;

int runGradPlot(const QStringList& arguments);

// Hand-overs of a second start reach the window once checked.
void acceptHandOvers(platform::SingleInstance& instance, MainWindow& window);

}  // namespace gradplot
