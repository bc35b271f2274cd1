#pragma once
// The "What's this" requests that come up to a dialog from its widgets (the caption's "?",
// then a click): the dialog answers for the widget under the click.
#include <functional>

class QEvent;
class QWidget;

namespace gradwin::wizardui {

// True when the event was such a request (then `answer` has had the widget, or null).
bool answerWhatsThis(QWidget* dialog, QEvent* event, const std::function<void(QWidget*)>& answer);

}  // namespace gradwin::wizardui
