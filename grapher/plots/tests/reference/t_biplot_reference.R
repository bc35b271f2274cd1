# Reference numbers of the t-value biplot as gradplot draws it: the t-value of each species of
# the example (valley_species.dta) on each of two environmental variables (Moisture and SoilDpth
# of valley_env.dta) in the least-squares fit of the species on both, which an RDA's biplot of
# its two canonical axes shows exactly.
# Lines: t (species number, t of Moisture, t of SoilDpth).
# Run: Rscript t_biplot_reference.R > t_biplot_reference.txt
source("../../../../engine/tests/reference/read_dta.R")
Y <- read_dta("../../../../examples/valley_species.dta", 4)
E <- read_dta("../../../../examples/valley_env.dta", 6)[, 1:2]
for (j in seq_len(ncol(Y))) {
  t <- summary(lm(Y[, j] ~ E))$coefficients[2:3, "t value"]
  cat("t", j, formatC(t, digits = 10, format = "g"), "\n")
}
