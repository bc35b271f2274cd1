/*
 * Keeps the data of a regression model and checks it before a fit. SetData copies the chosen cases
 * from a diagram into the model's own vectors and refuses unusable data with a message; Serialize
 * stores those vectors and checks their lengths after loading. Fitting, prediction and reporting
 * return false here and are left to derived models. The vectors run in parallel, so index i means
 * the same case in each of them.
 */
#include "graph/plotbase/Model.h"

#include <algorithm>
#include <cmath>

#include "graph/document/Diagram.h"
#include "project/numeric/FormatText.h"
#include "project/numeric/VectorStats.h"

namespace graph {

namespace {

// Answering No makes any question asked through it take the declining path, without waiting for a
// user.
class SilentMessages final : public grapher::UserMessages {
 public:
  void Show(const std::string&, Icon, int) override {}
  bool AskYesNo(const std::string&, int) override { return false; }
  bool AskYesNoDefaultNo(const std::string&, int) override { return false; }
};

// An empty vector passes, so callers must check the length separately.
bool AllFinite(const std::vector<float>& values) {
  for (float v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// Stops at the shorter input: values {1, 2, 3} with mask {1, 0} give {1}. Values beyond the mask
// are dropped, and SetData notices unequal results through its length check.
std::vector<float> Select(const std::vector<float>& values, const std::vector<std::uint8_t>& mask) {
  std::vector<float> kept;
  for (std::size_t i = 0; i < values.size() && i < mask.size(); ++i)
    if (mask[i]) kept.push_back(values[i]);
  return kept;
}

bool HasTwoDistinct(const std::vector<float>& values) {
  int count = 0;
  float minimum = 0, maximum = 0;
  // Only the count matters here; the minimum and maximum are required by the call and then
  // discarded.
  grapher::CountDistinctValues(values, count, minimum, maximum);
  return count >= 2;
}

// Throws, so nothing after a call to it runs.
void Fail(const std::string& what) { throw grapher::ArchiveError(grapher::ArchiveError::Kind::BadValue, what); }

}  // namespace

grapher::UserMessages& SilentModelMessages() {
  // One shared instance, created on first use and kept until the program ends, so the returned
  // reference can be held.
  static SilentMessages silent;
  return silent;
}

grapher::UserMessages& CModel::Messages() const { return SilentModelMessages(); }
grapher::ProjectLogSink& CModel::ProjectLog() const { return grapher::NoProjectLog(); }

bool SerializeFloatVector(std::vector<float>& values, Archive& ar) {
  ar.IoList(values);
  return true;
}

void CModel::Serialize(Archive& ar) {
  ar.Io(responseName_);
  ar.Io(firstName_);
  ar.Io(secondName_);
  ar.Io(caseCount_);
  SerializeFloatVector(response_, ar);
  SerializeFloatVector(first_, ar);
  for (auto* optional : {&second_, &weights_}) {
    // A flag precedes each optional vector. Storing writes whether it exists; loading overwrites
    // the flag, then makes a fresh vector to fill or drops the old one.
    bool present = *optional != nullptr;
    ar.Io(present);
    if (ar.IsLoading()) *optional = present ? std::make_unique<std::vector<float>>() : nullptr;
    if (present) SerializeFloatVector(**optional, ar);
  }
  if (ar.IsLoading()) {
    // Loading creates the availability unconditionally, because storing writes one even for a
    // model without data. The two branches must stay in step.
    cases_ = std::make_unique<grapher::CAvailability>();
    cases_->Serialize(ar);
    // Runs last, once every vector has been read and its length can be compared with the count.
    CheckStoredData();
  } else if (cases_) {
    cases_->Serialize(ar);
  } else {
    grapher::CAvailability none;  // a model without data stores an empty availability
    none.Serialize(ar);
  }
}

void CModel::CheckStoredData() const {
  const auto n = static_cast<std::size_t>(caseCount_);
  // The sign is tested first because a negative count turns into a huge unsigned n. Absent
  // optional vectors pass.
  if (caseCount_ < 0 || response_.size() != n || first_.size() != n || (second_ && second_->size() != n) ||
      (weights_ && weights_->size() != n))
    Fail("A response model's data vectors do not match its case count");
}

bool CModel::SetData(const CDiagram& diagram, int responseId, int firstId, int secondId,
                     const grapher::CAvailability& cases, const std::vector<float>* weights,
                     const std::vector<std::uint8_t>* mask) {
  using Icon = grapher::UserMessages::Icon;
  grapher::UserMessages& messages = Messages();
  cases_ = std::make_unique<grapher::CAvailability>(cases);
  std::vector<float> values;
  diagram.GetFloatValues(responseId, values);
  responseName_ = diagram.GetVariableName(responseId);
  // Without a mask every item is kept. The same mask then filters each vector, which keeps the
  // cases aligned.
  const std::vector<std::uint8_t> keep = mask ? *mask : std::vector<std::uint8_t>(values.size(), 1);
  response_ = Select(values, keep);
  std::vector<float> firstValues;
  diagram.GetFloatValues(firstId, firstValues);
  firstName_ = diagram.GetVariableName(firstId);
  first_ = Select(firstValues, keep);
  // Clears the second predictor of an earlier call, so a model reused for a curve does not keep
  // it.
  second_.reset();
  secondName_.clear();
  if (secondId != -1) {
    std::vector<float> secondValues;
    diagram.GetFloatValues(secondId, secondValues);
    second_ = std::make_unique<std::vector<float>>(Select(secondValues, keep));
    secondName_ = diagram.GetVariableName(secondId);
  }
  weights_ = weights ? std::make_unique<std::vector<float>>(Select(*weights, keep)) : nullptr;
  // The response sets the case count that the other vectors must match.
  const std::size_t n = response_.size();
  if (n < 2) {
    messages.Show("Not enough data points to fit a regression model!", Icon::Exclamation, 641);
    return false;
  }
  // Every vector must hold one finite value per case, or a fit would compute with garbage.
  const auto complete = [n](const std::vector<float>* v) { return !v || (v->size() == n && AllFinite(*v)); };
  // Comes before the sign and distinct-value tests because NaN would slip through comparisons such
  // as w < 0.
  if (!complete(&response_) || !complete(&first_) || !complete(second_.get()) || !complete(weights_.get())) {
    messages.Show("Cannot fit regression model: some values are missing or not finite numbers!", Icon::Exclamation, 641);
    return false;
  }
  // A weight counts a case's share of the fit: a negative one has no meaning, and without any
  // positive one nothing is fitted.
  if (weights_) {
    const auto negative = std::find_if(weights_->begin(), weights_->end(), [](float w) { return w < 0; });
    if (negative != weights_->end()) {
      // The number counts from 1 among the kept cases: weights {1, 1, -2} with mask {0, 1, 1}
      // become {1, -2} and report case 2.
      messages.Show(grapher::Format("Cannot fit regression model: case %i has a negative weight (%f)!",
                                    static_cast<int>(negative - weights_->begin()) + 1, *negative),
                    Icon::Exclamation, 641);
      return false;
    }
    // Zero weights are accepted as long as at least one case has a positive weight.
    if (std::none_of(weights_->begin(), weights_->end(), [](float w) { return w > 0; })) {
      messages.Show("Cannot fit regression model: every case has zero weight!", Icon::Exclamation, 641);
      return false;
    }
  }
  if (!HasTwoDistinct(response_)) {
    messages.Show("Cannot fit regression model: the response\r\nvariable has only one unique value!", Icon::Exclamation,
                  642);
    return false;
  }
  // Applies to curves only; with two predictors, identical values in the first are not refused
  // here.
  if (!second_ && !HasTwoDistinct(first_)) {
    messages.Show("Cannot fit regression model: predictor values are all identical!", Icon::Exclamation, 643);
    return false;
  }
  // Set only after every check has passed.
  caseCount_ = static_cast<int>(n);
  return true;
}

// These defaults leave their output parameters untouched, so callers must look at the result
// first.
bool CModel::EditSettings(CDiagram*, bool, const std::string&) { return false; }
bool CModel::Fit() { return false; }
bool CModel::Predict(std::vector<float>&, const std::vector<float>&, const std::vector<float>*) const { return false; }
bool CModel::GetFittedRange(float&, float&, float&) const { return false; }
bool CModel::ShowSummary() { return false; }
bool CModel::ShowMultipleSummary(const std::vector<CModel*>&) { return false; }
bool CModel::EditDefaultOptions() { return false; }
bool CModel::StoreAsDefaultOptions() { return false; }
bool CModel::GetResiduals(std::vector<float>&, std::vector<float>&, const grapher::CAvailability*&) const {
  return false;
}
bool CModel::GetBinomialTotals(std::vector<float>&) const { return false; }

bool CModel::GetFitData(const std::vector<float>*& first, const std::vector<float>*& second,
                        const std::vector<float>*& response) const {
  // The pointers borrow the model's storage. SetData and loading replace the second vector, so its
  // pointer must be fetched again after either.
  first = &first_;
  second = second_.get();
  response = &response_;
  return true;
}

// Stands in for the deleted copy operations. Optional parts are duplicated so that each model owns
// its own, and a part missing here also clears the one in other.
void CModel::CopyTo(CModel& other) const {
  other.responseName_ = responseName_;
  other.firstName_ = firstName_;
  other.secondName_ = secondName_;
  other.caseCount_ = caseCount_;
  other.response_ = response_;
  other.first_ = first_;
  other.second_ = second_ ? std::make_unique<std::vector<float>>(*second_) : nullptr;
  other.weights_ = weights_ ? std::make_unique<std::vector<float>>(*weights_) : nullptr;
  other.cases_ = cases_ ? std::make_unique<grapher::CAvailability>(*cases_) : nullptr;
}

}  // namespace graph
