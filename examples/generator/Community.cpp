/*
 * Places the sites once and builds all three tables from that one list, so sample i is the same
 * site in each. The seed also goes to the species and environment builders, while the covariables
 * follow from the sites alone.
 */
#include "generator/Community.h"

#include "generator/Explanatory.h"
#include "generator/Sites.h"

namespace gradgen {

Community simulate(const Settings& settings) {
  const std::vector<Site> sites = placeSites(settings.samples, settings.seed);
  Community community{simulateSpecies(sites, settings.species, settings.seed, settings.scale),
                      environmentTable(sites, settings.seed), covariableTable(sites)};
  const std::string about = std::to_string(settings.samples) + " samples, seed " + std::to_string(settings.seed);
  community.species.title = settings.name + ": simulated species (" +
                            (settings.scale == Scale::Counts ? "counts" : "octave classes") + "), " +
                            std::to_string(settings.species) + " species x " + about;
  // The explanatory tables come back untitled, so their titles are filled in here.
  community.environment.title = settings.name + ": simulated environment, " + about;
  community.covariables.title = settings.name + ": simulated covariables, " + about;
  return community;
}

}  // namespace gradgen
