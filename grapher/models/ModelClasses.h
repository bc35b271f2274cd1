#pragma once
// Registration of the response models' classes, so graph files can create them.

namespace models {

// Adds the response models' classes to the graph classes, once.
void RegisterModelClasses();

}  // namespace models
