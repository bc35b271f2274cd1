#pragma once
// The topics that the caption's "?" and a click pop up for the controls of the engine run's
// dialogs, by control id; 0 for a control without one (the help service then says so).

namespace gradwin::runui {

int selectionStepTopic(int control);
int testReportTopic(int control);
int selectionSummaryTopic(int control);

}  // namespace gradwin::runui
