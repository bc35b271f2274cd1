#pragma once
// The navigation rules that the frame shares among the pages: the order of the chosen
// data-editing pages, and where the selection and finish pages lead.
#include "project/GradwinProjectSettings.h"

namespace gradwin::wizard {

// Environmental variables take part: there are some and the analysis is constrained.
bool environmentUsed(const ProjectSettings& s);
// The forward-selection page takes part: environment used and the analysis is not 8 or 9.
bool selectionPageUsed(const ProjectSettings& s);

// The chosen editing page that follows (forward) or precedes the current page.
int nextEditingPage(int current, const ProjectSettings& s, bool forward);

// Back from the finish page; may clear the permutation tests that no page asks for.
int backFromFinish(ProjectSettings& s);

// Next from the forward-selection page.
int nextFromSelection(const ProjectSettings& s);

}  // namespace gradwin::wizard
