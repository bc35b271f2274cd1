/*
 * Builds one page object for each entry of kPageList and keeps current_, the index of the page on
 * show. next and back check the page's button bits, ask it for a target and leave the move to go.
 * The pages share the settings of one document, so the page left must store before the target is
 * activated, or the target would show old values. The constructor activates no page; start does.
 */
#include "wizard/WizardController.h"

#include <stdexcept>

#include "wizard/AnalysisTypePage.h"
#include "wizard/AvailDataPage.h"
#include "wizard/CanonAxesPage.h"
#include "wizard/CenteringPage.h"
#include "wizard/DataFilesPage.h"
#include "wizard/DesignCounts.h"
#include "wizard/DesignPages.h"
#include "wizard/DetrendingPage.h"
#include "wizard/EditChoicesPage.h"
#include "wizard/FinishPage.h"
#include "wizard/ForwardSelectionPage.h"
#include "wizard/InteractionsPage.h"
#include "wizard/ItemPages.h"
#include "wizard/ItemWeightsPage.h"
#include "wizard/PageList.h"
#include "wizard/PermutationPages.h"
#include "wizard/ScalingPages.h"
#include "wizard/TransformPage.h"

namespace gradwin::wizard {
namespace {

// The constructor calls this for each entry of kPageList, so an id without a case here makes the
// construction of the controller throw. Several ids may share a class; each still gets an object
// of its own that knows its id.
std::unique_ptr<WizardPage> makePage(ProjectDocument& doc, int id) {
  switch (id) {
    case kAvailData:
      return std::make_unique<AvailDataPage>(doc, id);
    case kDataFiles:
      return std::make_unique<DataFilesPage>(doc, id);
    case kAnalysisType:
      return std::make_unique<AnalysisTypePage>(doc, id);
    case kCanonAxes:
      return std::make_unique<CanonAxesPage>(doc, id);
    case kDetrending:
      return std::make_unique<DetrendingPage>(doc, id);
    case kUnimodalScaling:
      return std::make_unique<UnimodalScalingPage>(doc, id);
    case kLinearScaling:
      return std::make_unique<LinearScalingPage>(doc, id);
    case kTransform:
      return std::make_unique<TransformPage>(doc, id);
    case kCentering:
      return std::make_unique<CenteringPage>(doc, id);
    case kEditChoices:
      return std::make_unique<EditChoicesPage>(doc, id);
    case kDeleteSamples:
    case kDeleteSpecies:
    case kDeleteEnv:
    case kDeleteCovar:
    case kDeleteSuppl:
      return std::make_unique<DeleteItemsPage>(doc, id);
    case kSupplSamples:
    case kSupplSpecies:
      return std::make_unique<SupplementPage>(doc, id);
    case kWeightSamples:
    case kWeightSpecies:
      return std::make_unique<ItemWeightsPage>(doc, id);
    case kEnvProducts:
    case kCovarProducts:
    case kSupplProducts:
      return std::make_unique<InteractionsPage>(doc, id);
    case kForwardSelection:
      return std::make_unique<ForwardSelectionPage>(doc, id);
    case kGlobalTest:
      return std::make_unique<GlobalTestPage>(doc, id);
    case kPermType:
      return std::make_unique<PermTypePage>(doc, id);
    case kBlockDef:
      return std::make_unique<BlockDefPage>(doc, id);
    case kPermRestrict:
      return std::make_unique<PermRestrictPage>(doc, id);
    case kGridSize:
    case kWholePlotGrid:
    case kSplitPlotGrid:
      return std::make_unique<GridSizePage>(doc, id);
    case kSplitPlot1:
      return std::make_unique<SplitPlot1Page>(doc, id);
    case kSplitPlot2:
      return std::make_unique<SplitPlot2Page>(doc, id);
    case kFinish:
      return std::make_unique<FinishPage>(doc, id);
    default:
      throw std::logic_error("no wizard page " + std::to_string(id));
  }
}

}  // namespace

WizardController::WizardController(ProjectDocument& doc) : doc_(doc) {
  for (const PageInfo& info : kPageList) pages_.push_back(makePage(doc, info.id));
}

WizardPage& WizardController::page(int id) {
  for (auto& p : pages_)
    if (p->id() == id) return *p;
  throw std::out_of_range("no wizard page " + std::to_string(id));
}

void WizardController::start() {
  current_ = 0;
  pages_[current_]->setActive();
}

bool WizardController::go(int result, int step) {
  if (result == kStay) return false;
  std::size_t target = current_;
  if (result == kNeighbourPage) {
    // The sum is signed because current_ is not: back from index 0 gives -1 and is caught, where
    // an unsigned index would wrap round to a huge value.
    const auto neighbour = static_cast<std::ptrdiff_t>(current_) + step;
    if (neighbour < 0 || neighbour >= static_cast<std::ptrdiff_t>(pages_.size())) return false;
    target = static_cast<std::size_t>(neighbour);
  } else {
    for (std::size_t i = 0; i < pages_.size(); ++i)
      if (pages_[i]->id() == result) target = i;
  }
  // Storing comes before the finish check, which reads the design from the settings. If that check
  // refuses, the page stays on show, with its values stored and without a new setActive.
  if (pages_[current_]->killActive()) return false;
  if (pages_[target]->id() == kFinish && refusesUntestableDesign()) return false;
  current_ = target;
  pages_[current_]->setActive();
  return true;
}

// The design is whole once the page before the finish page has stored it.
bool WizardController::refusesUntestableDesign() {
  const ProjectSettings& s = doc_.settings();
  // A project that asks for no tests may finish with whatever design it holds.
  if (!testsAsked(s) || !designPermutesNothing(s)) return false;
  // Without boxes the design is still refused, only silently.
  if (MessageBoxes* boxes = doc_.services().boxes)
    boxes->showNumbered("The permutation design leaves every sample in place:\r\nno test could be done. "
                        "Choose a design\r\nthat permutes the samples",
                        kBoxExclamation, 0x1D03, currentPage().helpContext());
  return true;
}

bool WizardController::next() {
  // buttons() is a set of bits that setActive may change, so it is read at each press; without the
  // bit the page is not even asked for its target.
  if (!(currentPage().buttons() & kButtonNext)) return false;
  return go(currentPage().wizNext(), 1);
}

bool WizardController::back() {
  if (!(currentPage().buttons() & kButtonBack)) return false;
  return go(currentPage().wizBack(), -1);
}

bool WizardController::finish() {
  // wizFinish is asked only where the button is offered. killActive is not called on this way out,
  // so a page that ends the wizard cannot count on it to store.
  return (currentPage().buttons() & kButtonFinish) != 0 && currentPage().wizFinish() == 0;
}

}  // namespace gradwin::wizard
