#pragma once
// Where imports land in tests and example windows: a collection and its interaction pairs of
// its own, in place of a project document.
#include "project/imports/DataFile.h"
#include "project/lists/InteractionList.h"
#include "project/variables/VarCollection.h"

struct ImportedData : grapher::ImportTarget {
  grapher::CVarCollection& GetImportedCollection() override { return collection; }
  grapher::InteractionList& GetImportedPairs() override { return pairs; }
  grapher::CVarCollection collection;
  grapher::InteractionList pairs;
};
