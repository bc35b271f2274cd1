# Reference fits at the edge of separation: presences and counts of a species along a gradient,
# steep and sparse enough that some data are separated (quasi-completely too: every presence or
# every positive count where a polynomial of the degree is at least 0, every absence or zero
# where it is at most 0), so their estimates do not exist, and others only near it. R's glm
# judges each: its linear predictors at epsilon 1e-10 and 1e-14 (100 iterations) agree where the
# estimates exist and move by a unit or more where they grow without end, in which case glm
# warns that fitted probabilities (or rates) of 0 occurred. Kept: the family (1 binomial, 2
# Poisson), the degree, whether the estimates exist, and R's coefficients at 1e-14 (NA where
# they do not exist). Predictor values exact in single precision (multiples of 1/8); built here
# without a random generator.
# Run: Rscript separation_reference.R > separation_reference.txt
out <- function(...) cat(..., "\n", sep = " ")
num <- function(v) format(v, digits = 15, scientific = TRUE)
kept <- c(0, 0)
for (k in 1:400) {
  code <- 1 + k %% 2
  degree <- 1 + (k %/% 2) %% 2
  n <- 12 + (k * 5) %% 29
  i <- 1:n
  u <- (sin((i + 50 * k) * 12.9898) * 43758.5453) %% 1
  v <- (sin((i + 50 * k) * 78.233) * 43758.5453) %% 1
  x <- round(sort(v) * 4 * 8) / 8
  centre <- 0.5 + 3 * ((k * 0.618) %% 1)
  steep <- 2 + 30 * ((k * 0.382) %% 1)
  eta <- 1 - steep * (x - centre)^2
  y <- if (code == 1) as.numeric(u < plogis(eta)) else floor(exp(eta) * 2 * u)
  if (length(unique(y)) < 2 || length(unique(x)) <= degree + 1) next
  family <- if (code == 1) binomial() else poisson()
  X <- outer(x, 0:degree, "^")
  fit <- function(e) suppressWarnings(glm.fit(X, y, family = family, control = glm.control(epsilon = e, maxit = 100)))
  a <- fit(1e-10)
  b <- fit(1e-14)
  if (any(is.na(coef(b)))) next
  moved <- max(abs(drop(X %*% coef(a)) - drop(X %*% coef(b))))
  exists <- moved < 1e-4
  if (!exists && moved < 0.5) next  # neither settled nor growing: no clear verdict
  if (kept[1 + exists] == 20 * (1 + exists)) next
  kept[1 + exists] <- kept[1 + exists] + 1
  out("fit", code, degree, as.numeric(exists))
  out("x", num(x))
  out("y", num(y))
  out("coefficients", if (exists) num(coef(b)) else rep("NA", degree + 1))
  if (all(kept == c(20, 40))) break
}
