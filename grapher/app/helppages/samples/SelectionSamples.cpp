// The group, classification and series dialogs, as the project's commands open them on the
// example's sample group, its species classified by height and a series of its first samples.
#include <QDialog>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/helppages/samples/SampleLists.h"
#include "app/helppages/samples/SampleProject.h"
#include "forms/ClassificationForms.h"
#include "forms/PromptForms.h"
#include "forms/SelectionForms.h"
#include "forms/SeriesForms.h"
#include "project/prompts/EditTextDlg.h"
#include "project/selections/ClassificationItems.h"
#include "project/selections/ClassInfo.h"
#include "project/selections/GroupList.h"
#include "project/selections/GroupRuleChoice.h"
#include "project/selections/GroupsManager.h"
#include "project/selections/ManualClassification.h"
#include "project/selections/ObjectListChoice.h"
#include "project/selections/SeriesCollection.h"
#include "project/series/AddSeriesItemsDlg.h"
#include "project/series/SeriesCollectionsDlg.h"
#include "project/series/SeriesDlg.h"

namespace gradplot::helppages {
namespace {

// Builds the windows behind a set of numbered dialog samples, all fed from one SampleProject.
// SelectionSamples first adds a series to that project and then returns pairs of a dialog number
// and a maker; nothing is built until a maker is called. A maker gathers item lists or names from
// the project, sets up the model its form works on and returns the form. Models and lists that
// must live on after the maker returns are placed in data with keep, so data has to outlive both
// the returned list and the windows made from it.
constexpr int kSpecies = 0;
constexpr int kSamples = 1;

// The numbers and labels of one kind of the project's items, as the dialogs list them.
struct Items {
  std::vector<int> numbers;
  std::vector<std::string> labels;
};

// The two lists are filled side by side and live in data rather than on the stack, so the returned
// reference stays good after the call and a form may go on using it.
Items& ItemsOf(SampleProject& data, int itemType) {
  auto& items = data.keep<Items>();
  grapher::ClassificationItems(data.project(), itemType, items.numbers, items.labels);
  return items;
}

// Needs a project with at least one sample group, because front() of an empty list is undefined.
// The reference is to the project's own group, so a change made through it changes the project.
grapher::ObjectsGroup& SampleGroup(SampleProject& data) { return *data.project().GetSampleGroups().front(); }

// Needs at least one species classification in the project. The dialogs that take these classes
// work on the project's own object, not on a copy.
grapher::CClassInfo& HeightClasses(SampleProject& data) {
  return *data.project().GetInfo().classifications[kSpecies].front();
}

// The item type doubles as the index into the classifications, so only kSpecies and kSamples are
// meaningful here. The names keep the project's order; no classifications give an empty list.
std::vector<std::string> ClassificationNames(SampleProject& data, int itemType) {
  std::vector<std::string> names;
  for (const auto& classes : data.project().GetInfo().classifications[static_cast<std::size_t>(itemType)])
    names.push_back(classes->GetName());
  return names;
}

// "Classify From Data" with the imported height chosen and classes of the same length asked
// for, as the example's classification was made.
grapher::ClassifyFromDataDlg& HeightChosen(SampleProject& data) {
  grapher::ProjectDoc& project = data.project();
  auto& model = data.keep<grapher::ClassifyFromDataDlg>(project, kSpecies, &project.GetImportedCollection(),
                                                         &project.GetImportedPairs());
  std::string message;
  // The first number of the pair is the last index of Nodes(), the second is 0: with three nodes
  // the pair is {2, 0}. The choice therefore rests on the imported variables coming last among the
  // nodes.
  model.Choose({{static_cast<int>(model.Nodes().size()) - 1, 0}}, message);
  model.SetStrategy(grapher::ClassifyFromDataDlg::kSameLength);
  return model;
}

// What "Create" asks of the number of intervals and proposes as class boundaries, each
// question cancelled once answered.
struct CreationQuestions {
  // These keep their zeros, and limits stays empty, when Create never puts the question they
  // belong to.
  int intervals = 0;
  int maximum = 0;
  std::vector<float> limits;
};

// Runs Create with two callbacks that stand in for its dialogs and write down what they are
// handed. The model must already have its source and strategy, as HeightChosen leaves it, since
// the questions follow from them. The record is kept in data because the class limits form is
// given its limits list.
CreationQuestions& AskedOnCreate(SampleProject& data, grapher::ClassifyFromDataDlg& model) {
  auto& asked = data.keep<CreationQuestions>();
  grapher::CClassInfo unused;
  model.Create(
      unused,
      [&asked](int& intervals, int maximum, int) {
        // The number arrives by reference and is only read, so what is recorded is the proposal
        // itself, and Create carries on with that same number.
        asked.intervals = intervals;
        asked.maximum = maximum;
        // Accepting this first question lets Create go on to the class limits; refusing here would
        // leave the limits unrecorded.
        return true;
      },
      [&asked](std::vector<float>& limits) {
        asked.limits = limits;
        // Refusing the limits ends the creation after the proposal has been copied, so the class
        // info passed in serves only as an argument.
        return false;
      },
      data.quiet());
  return asked;
}

// Returns a reference into the project, so a collection pushed onto it becomes part of the project
// at once.
grapher::SeriesCollectionsDlg::Collections& SampleSeries(SampleProject& data) {
  return data.project().GetInfo().seriesCollections[kSamples];
}

// The callback holds the project by reference and is stored in an object kept by data, so it
// relies on the project living as long as data does.
QtSeriesEnvironment& SeriesEnvironment(SampleProject& data, const Items& items) {
  grapher::ProjectDoc& project = data.project();
  return data.keep<QtSeriesEnvironment>(nullptr, items.numbers, items.labels, ClassificationNames(data, kSamples),
                                        data.messages, [&project] { project.SetModified(); });
}

// The project's collection of one series, its first samples in their order, which the series
// dialogs show.
void AddSampleOrderSeries(SampleProject& data) {
  const Items& items = ItemsOf(data, kSamples);
  auto collection = std::make_unique<grapher::CSeriesCollection>();
  collection->SetName("Sample order");
  // The template argument is spelled out because size() and the literal 6 differ in type and
  // std::min could not deduce one. Twenty samples give 6 and four give 4, so begin() + count never
  // passes the end; no samples give an empty series.
  const std::size_t count = std::min<std::size_t>(items.numbers.size(), 6);
  collection->AddSeries({"First samples", std::vector<int>(items.numbers.begin(), items.numbers.begin() + count)});
  SampleSeries(data).push_back(std::move(collection));
  // Index 0 is the collection that front() returns for dialogs 199 and 200. It is the one just
  // added as long as the project held no sample series before.
  data.project().GetInfo().currentSeries[kSamples] = 0;
}

}  // namespace

std::vector<DialogSample> SelectionSamples(SampleProject& data) {
  grapher::ProjectDoc& project = data.project();
  // Has to come before any maker runs, because those of the series dialogs take front() of the
  // collections. Each call of SelectionSamples appends another collection, so call it once for a
  // project.
  AddSampleOrderSeries(data);
  return {
      {146,
       [&] {
         auto& items = data.keep<Items>();
         // Fills the kept lists from the group before the choice is built on them.
         grapher::ReadListItems(project, SampleGroup(data), items.numbers, items.labels);
         auto& choice = data.keep<grapher::ObjectListChoice>(items.numbers, items.labels, SampleGroup(data));
         return std::make_unique<ObjectListForm>(choice, SampleGroup(data));
       }},
      {177,
       [&] {
         auto& choice = data.keep<grapher::GroupRuleChoice>(SampleGroup(data), project);
         return std::make_unique<ModifyGroupForm>(choice, data.messages);
       }},
      {178,
       [&] {
         auto& list = data.keep<grapher::GroupListOf<grapher::SamplesGroup>>(project.GetSampleGroups(),
                                                                            project.ChosenGroup(kSamples));
         // The manager works on the list made just above, so both are kept and the list is made
         // first.
         auto& manager = data.keep<grapher::GroupsManager>(list, project, kSamples, data.dialogs, data.messages,
                                                           [&project] { project.SetModified(); });
         return std::make_unique<GroupsManagerForm>(manager, data.clipboard);
       }},
      {172,
       [&] {
         auto& prompt = data.keep<grapher::EditTextDlg>(SampleGroup(data).GetName(), "Enter the new group name:");
         return std::make_unique<EditTextForm>(prompt);
       }},
      {191,
       [&] {
         std::vector<const grapher::ObjectsGroup*> groups;
         // The pointers only borrow the groups; the project goes on owning them.
         for (const auto& group : project.GetSpeciesGroups()) groups.push_back(group.get());
         auto& info = project.GetInfo();
         auto& manager = data.keep<grapher::ClassificationsManager>(
             info.classifications[kSpecies], info.currentClassification[kSpecies], kSpecies, project, groups,
             grapher::HasImportedVariablesOf(project.GetImportedCollection(), kSpecies), data.dialogs, data.messages,
             [&project] { project.SetModified(); });
         return std::make_unique<ClassificationsForm>(manager, data.clipboard);
       }},
      {192,
       [&] {
         // An empty class info to receive the classes. It is kept because the form is still in use
         // after this maker has returned.
         auto& classes = data.keep<grapher::CClassInfo>();
         return std::make_unique<ClassifyFromDataForm>(HeightChosen(data), classes, data.messages);
       }},
      {193,
       [&]() -> std::unique_ptr<QWidget> {
         // The number and its maximum are those Create itself asked with, so the dialog opens as
         // it would in the course of the command.
         const CreationQuestions& asked = AskedOnCreate(data, HeightChosen(data));
         return MakeIntervalCountDialog(nullptr, asked.intervals, asked.maximum).dialog;
       }},
      {194,
       [&] {
         grapher::ClassifyFromDataDlg& model = HeightChosen(data);
         // Create and ChosenSource must be called on the same model, so that the limits belong to
         // the source shown with them. Dereferencing the source relies on the choice made in
         // HeightChosen.
         CreationQuestions& asked = AskedOnCreate(data, model);
         return std::make_unique<ClassLimitsForm>(*model.ChosenSource(), asked.limits, data.messages);
       }},
      {197,
       [&] {
         std::vector<std::string> names;
         for (const auto& group : project.GetSampleGroups()) names.push_back(group->GetName());
         return std::make_unique<NameChoiceForm>(NameChoiceForm::kGroup, names);
       }},
      {202,
       [&] { return std::make_unique<NameChoiceForm>(NameChoiceForm::kClassification, ClassificationNames(data, kSpecies)); }},
      {163,
       [&] {
         const Items& items = ItemsOf(data, kSpecies);
         auto& model = data.keep<grapher::ManualClassification>(HeightClasses(data));
         return std::make_unique<ManualClassifyForm>(model, HeightClasses(data), items.numbers, items.labels,
                                                     data.messages);
       }},
      {165,
       [&] {
         const Items& items = ItemsOf(data, kSpecies);
         auto& model = data.keep<grapher::ManualClassification>(HeightClasses(data));
         return std::make_unique<ClassMembersForm>(model, 0, items.numbers, items.labels);
       }},
      {164,
       [&]() -> std::unique_ptr<QWidget> {
         const auto& model = data.keep<grapher::ManualClassification>(HeightClasses(data));
         return MakeClassNameDialog(nullptr, model.ProposedName(), false).dialog;
       }},
      {195,
       [&]() -> std::unique_ptr<QWidget> {
         return MakeMergeClassesDialog(nullptr, HeightClasses(data).GetClassNames()).dialog;
       }},
      {199,
       [&] {
         const Items& items = ItemsOf(data, kSamples);
         // The same item lists go to the dialog and to its environment, so both speak of the same
         // sample numbers and labels.
         auto& model = data.keep<grapher::SeriesDlg>(*SampleSeries(data).front(), items.numbers, items.labels,
                                                     SeriesEnvironment(data, items), data.messages);
         return std::make_unique<SeriesForm>(model);
       }},
      {200,
       [&] {
         const Items& items = ItemsOf(data, kSamples);
         // A separate vector that starts with the numbers of the sample series. Items added
         // through the dialog go to this vector and leave the project's series as it is.
         auto& members = data.keep<std::vector<int>>(SampleSeries(data).front()->GetSeries(0).items);
         auto& model = data.keep<grapher::AddSeriesItemsDlg>(members, items.numbers, items.labels, data.messages);
         return std::make_unique<AddSeriesItemsForm>(model);
       }},
      {201,
       [&] {
         const Items& items = ItemsOf(data, kSamples);
         std::vector<const grapher::CClassInfo*> classifications;
         for (const auto& classes : project.GetInfo().classifications[kSamples]) classifications.push_back(classes.get());
         // This dialog gets the project's own collections and current index, unlike dialog 200,
         // which works on a copied list of members.
         auto& model = data.keep<grapher::SeriesCollectionsDlg>(
             SampleSeries(data), project.GetInfo().currentSeries[kSamples], kSamples, items.numbers, classifications,
             SeriesEnvironment(data, items), data.messages, project.ProjectLog());
         return std::make_unique<SeriesCollectionsForm>(model);
       }},
  };
}

}  // namespace gradplot::helppages
