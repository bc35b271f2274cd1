# Reference numbers of forward selections on generated data, computed here with vegan: for each
# case a CCA of generated species counts on generated variables (a gradient and noise; in every
# fourth case with three or more variables the last is the one before it doubled plus one, an
# exact tie), every candidate taken in turn while one adds more than 0.00001, as the engine
# selects them: the one that adds most, of those equal to a ten-billionth of the total inertia
# the first. Each step gives the case, the variable and what it adds to the inertia of those
# taken before. The test generates the same data by the same integer rule.
# Run: Rscript generated_selections_reference.R > generated_selections_reference.txt
suppressPackageStartupMessages(library(vegan))

state <- 0
draw <- function() {
  state <<- (state * 48271) %% 2147483647
  state
}

generated <- function(k) {
  state <<- k
  for (w in 1:3) draw()
  n <- 8 + draw() %% 13
  m <- 4 + draw() %% 5
  p <- 2 + draw() %% 4
  tie <- k %% 4 == 0 && p >= 3
  species <- matrix(0, n, m)
  for (i in 1:n) for (j in 1:m) {
    peak <- ((j - 1) * n) %/% (m - 1)
    species[i, j] <- max(0, 6 - abs(i - peak)) + draw() %% 3 + (if (i %% m == j - 1) 1 else 0)
  }
  env <- matrix(0, n, p)
  for (i in 1:n) {
    env[i, 1] <- i + draw() %% 4
    for (v in seq_len(p - 1) + 1) env[i, v] <- if (tie && v == p) 2 * env[i, v - 1] + 1 else draw() %% 50
  }
  list(species = species, env = as.data.frame(env))
}

for (k in 1:40) {
  d <- generated(k)
  fit <- function(vars) if (length(vars) == 0) 0 else cca(d$species ~ ., data = d$env[, vars, drop = FALSE])$CCA$tot.chi
  total <- cca(d$species)$tot.chi
  chosen <- c()
  before <- 0
  repeat {
    left <- setdiff(seq_len(ncol(d$env)), chosen)
    if (length(left) == 0) break
    gains <- sapply(left, function(v) fit(c(chosen, v))) - before
    if (max(gains) <= 1e-5) break
    best <- which(gains >= max(gains) - 1e-10 * total)[1]
    cat("step", k, left[best], formatC(gains[best], digits = 10, format = "g"), "\n")
    chosen <- c(chosen, left[best])
    before <- fit(chosen)
  }
}
