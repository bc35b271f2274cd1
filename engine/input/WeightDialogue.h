#pragma once
// The dialogue of species and sample weights: a weight, then the items that get it.
#include <span>
#include <string_view>

#include "Engine.h"

namespace engine {

enum class WeightItems { Samples, Species };

// Weights for items numbered 1..weights.size() (item i at weights[i - 1]). A weight of
// 0.01 or less marks the items supplementary (passive samples), 0 deletes them.
void weightDlg(Engine& engine, std::span<double> weights, WeightItems items);

// Gives `weight` to the items named one at a time; a negative number -m after an item p
// gives it to p..m. word: the 7-character item word; plural: its 1-character ending.
void readList(Engine& engine, std::span<double> weights, double weight, std::string_view word, std::string_view plural);

}  // namespace engine
