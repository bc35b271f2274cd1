/*
 * Asks the page flow for the way back and answers "?" with the page's explanation on its text
 * lines or a general notice elsewhere.
 */
#include "wizard/FinishPage.h"

#include "wizard/PageFlow.h"

namespace gradwin::wizard {

int FinishPage::wizBack() { return backFromFinish(settings()); }

bool FinishPage::answersHelp(int controlId) {
  const char* text = controlId == kTextLines ? kFinishPageHelp
                                             : "There is no information available\r\n for the item you clicked on!";
  if (boxes()) boxes()->show(text, kBoxInformation, 0);
  return true;
}

}  // namespace gradwin::wizard
