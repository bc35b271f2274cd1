# Reference numbers of a forward selection's conditional effects, computed here with vegan on the
# bundled example: a CCA of the valley's species on its environmental variables less the last
# (Reserve, which the other management classes make up), as the example project
# fs_auto_k0_tested asks. At each step the variable that adds most to the canonical inertia is
# taken; its conditional effect is what it adds to the inertia of those taken before.
# Run: Rscript selection_effects_reference.R > selection_effects_reference.txt
suppressPackageStartupMessages(library(vegan))
source("../../../../engine/tests/reference/read_dta.R")

species <- read_dta("../../../../examples/valley_species.dta", 4)
env <- as.data.frame(read_dta("../../../../examples/valley_env.dta", 6)[, 1:6])
names(env) <- paste0("v", 1:6)

fit <- function(vars) if (length(vars) == 0) 0 else cca(species ~ ., data = env[, vars, drop = FALSE])$CCA$tot.chi
chosen <- c()
before <- 0
while (length(chosen) < ncol(env)) {
  left <- setdiff(names(env), chosen)
  fits <- sapply(left, function(v) fit(c(chosen, v)))
  best <- names(which.max(fits))
  cat("step", sub("v", "", best), formatC(fits[[best]] - before, digits = 10, format = "g"), "\n")
  before <- fits[[best]]
  chosen <- c(chosen, best)
}
