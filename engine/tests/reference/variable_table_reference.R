# Reference numbers (R with vegan) for the print file's table of environmental variables (weighted mean,
# standard deviation, inflation factor) and weighted correlation matrix in a CCA of the example species on
# variable_table_env.dta, whose variable 2 is constant (left out as of negligible variance) and
# whose variable 8 is the sum of variables 1 and 4 (left out of the fit as collinear: inflation
# 0), and in the next analysis of the same data after a variable leaves it: variable 1 deleted,
# variable 4 moved to the covariables; and after a forward selection of variables 4 and 1. Samples weigh their species totals. A variable's
# inflation factor is 1 / (1 - R^2) of its weighted regression on the other variables fitted
# and the covariables.
# Lines: case variable-number mean sd inflation. Then the lower triangle of the weighted
# correlation matrix of the variables, partial on the covariables, row by row:
# correlations-case row-variable column-variable correlation. Then each variable's weighted
# correlations (partial on the covariables) with the sample scores of the first four axes
# derived from the species, then with those that are linear combinations of the variables, 0 for
# an axis the analysis has not: axes-case variable-number eight correlations.
# Run: Rscript variable_table_reference.R > variable_table_reference.txt
source("read_dta.R")
suppressMessages(library(vegan))

Y <- read_dta("../../../examples/valley_species.dta", 4)
E <- read_dta("variable_table_env.dta", 7)
p <- rowSums(Y) / sum(Y)

wmean <- function(x) sum(p * x)
wsd <- function(x) sqrt(sum(p * (x - wmean(x))^2))
# The share of x's weighted variance that a regression on the columns of z leaves.
left <- function(x, z) {
  r <- if (is.null(z) || ncol(z) == 0) x - wmean(x) else residuals(lm(x ~ z, weights = p))
  sum(p * r^2) / wsd(x)^2
}

table_of <- function(case, kept, covariables = NULL) {
  # Fitted one by one in order; one that the fitted ones and the covariables leave nothing of
  # is collinear.
  fitted <- integer(0)
  for (j in kept) {
    if (left(E[, j], cbind(covariables, E[, fitted, drop = FALSE])) > 1e-5) fitted <- c(fitted, j)
  }
  for (j in kept) {
    others <- setdiff(fitted, j)
    z <- cbind(covariables, E[, others, drop = FALSE])
    inflation <- if (j %in% fitted) 1 / left(E[, j], z) else 0
    cat(case, j, sprintf("%.10g", c(wmean(E[, j]), wsd(E[, j]), inflation)), "\n")
  }
  adjusted <- sapply(kept, function(j) {
    if (is.null(covariables)) E[, j] - wmean(E[, j]) else residuals(lm(E[, j] ~ covariables, weights = p))
  })
  for (a in seq_along(kept)) {
    for (b in seq_len(a)) {
      x <- adjusted[, a]
      y <- adjusted[, b]
      r <- sum(p * x * y) / sqrt(sum(p * x^2) * sum(p * y^2))
      cat(paste0("correlations-", case), kept[a], kept[b], sprintf("%.10g", r), "\n")
    }
  }
  analysis <- if (is.null(covariables)) cca(Y, E[, kept]) else cca(Y, E[, kept], covariables)
  with_axes <- function(x, scores) {
    sapply(1:4, function(k) {
      if (k > ncol(scores)) return(0)
      s <- scores[, k] - wmean(scores[, k])
      sum(p * x * s) / sqrt(sum(p * x^2) * sum(p * s^2))
    })
  }
  for (a in seq_along(kept)) {
    r <- c(with_axes(adjusted[, a], analysis$CCA$wa), with_axes(adjusted[, a], analysis$CCA$u))
    cat(paste0("axes-", case), kept[a], sprintf("%.10g", r), "\n")
  }
}

table_of("first", c(1, 3:8))
table_of("deleted1", 3:8)
table_of("moved4", c(1, 3, 5:8), E[, 4, drop = FALSE])
table_of("selected41", c(1, 4))
