// The "Select Objects" dialog on 25,000 items (offscreen): filling both lists, and moving
// 10,000 highlighted entries from the pool to the selection.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>

#include "forms/SelectionForms.h"
#include "project/selections/ObjectsList.h"

namespace {

constexpr int kItems = 25000;
constexpr int kMoved = 10000;

struct Items {
  Items() {
    for (int i = 1; i <= kItems; ++i) {
      numbers.push_back(i);
      labels.push_back("S" + std::to_string(i));
    }
  }
  std::vector<int> numbers;
  std::vector<std::string> labels;
};

void FillAndMove(benchmark::State& state) {
  static const Items items;
  grapher::ObjectsList list;
  for (auto _ : state) {
    grapher::ObjectListChoice choice(items.numbers, items.labels, list);
    gradplot::ObjectListForm form(choice, list);
    // Every other entry, highlighted in one step as a drag or Ctrl+A with exceptions would.
    QItemSelection highlighted;
    QAbstractItemModel* model = form.Pool()->model();
    for (int row = 0; row < kMoved; ++row) highlighted.select(model->index(row * 2, 0), model->index(row * 2, 0));
    form.Pool()->selectionModel()->select(highlighted, QItemSelectionModel::Select);
    form.SelectButton()->click();
    if (form.Selection()->count() != kMoved) state.SkipWithError("entries were not moved");
  }
}
BENCHMARK(FillAndMove)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
