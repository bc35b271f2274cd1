#pragma once
// The label-and-value grid of a model summary: selectable value texts, each with its tooltip
// when tooltips are on.
#include <QGridLayout>
#include <QLabel>
#include <string>
#include <vector>

#include "models/SummaryText.h"

namespace gradplot {

struct SummaryValue {
  std::string label;
  const std::string* value;
  const char* tip;
};

// The statistics every model summary shows, with the tips of its F and p.
std::vector<SummaryValue> FitStatisticsValues(const models::FitStatisticsTexts& t, const char* fTip, const char* pTip);

// The values in columns of `rows` entries; the value labels are appended to `shown` in order.
QGridLayout* SummaryGrid(const std::vector<SummaryValue>& values, int rows, bool showTips, std::vector<QLabel*>& shown);

}  // namespace gradplot
