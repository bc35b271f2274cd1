# Times R's loess on the benchmark's data, fitted directly as the library fits: the fit with one
# and with two predictors (span 0.75, degree 2, gaussian and symmetric) and the surface of each
# two-predictor fit on the 100 x 100 grid. Prints one line per task: its name and the median
# seconds of the repeats.
# Run: Rscript loess_timing.R DATA GRID REPEATS
args <- commandArgs(trailingOnly = TRUE)
data <- read.table(args[1], col.names = c("x", "z", "y"))
grid <- read.table(args[2], col.names = c("x", "z"))
repeats <- as.integer(args[3])
seconds <- function(f) median(replicate(repeats, system.time(f())[["elapsed"]]))
fit <- function(formula, family)
  loess(formula, data = data, span = 0.75, degree = 2, family = family, surface = "direct")
for (family in c("gaussian", "symmetric")) {
  cat("fit1", family, seconds(function() fit(y ~ x, family)), "\n")
  cat("fit2", family, seconds(function() fit(y ~ x + z, family)), "\n")
  model <- fit(y ~ x + z, family)
  cat("grid2", family, seconds(function() predict(model, grid)), "\n")
}
