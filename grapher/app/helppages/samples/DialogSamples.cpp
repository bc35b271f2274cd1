#include "app/helppages/samples/DialogSamples.h"

namespace gradplot::helppages {

struct DialogSamples::Data {};

DialogSamples::DialogSamples() : data_(std::make_unique<Data>()) {}

DialogSamples::~DialogSamples() = default;

}  // namespace gradplot::helppages
