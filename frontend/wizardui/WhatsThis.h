#pragma once
// The "What's this" requests that come up to a dialog from its widgets (the caption's "?" or
// Shift+F1, then a click): the dialog answers for the widget under the click, and the click
// ends the mode.
#include <functional>

class QEvent;
class QWidget;

namespace gradwin::wizardui {

// True when the event was such a request (then `answer` has had the widget, or null).
bool answerWhatsThis(QWidget* dialog, QEvent* event, const std::function<void(QWidget*)>& answer);

}  // namespace gradwin::wizardui
