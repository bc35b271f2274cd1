#pragma once
// Registration of the response models' classes, so graph files can create them.

namespace models {

class ModelShell;

// Adds the response models' classes to the graph classes; the models read from files are given
// this shell, which must outlive them. A later call replaces the shell.
void RegisterModelClasses(ModelShell& shell);

}  // namespace models
