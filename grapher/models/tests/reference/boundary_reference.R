# Reference fits whose estimates exist but whose fitted values reach the family's bounds:
# presences and counts of a species on a long gradient with a steep optimum, so that the
# fitted probabilities (or rates) of the cases far from it are numerically 0 or 1, or are not.
# R's glm (epsilon 1e-14, 100 iterations) judges each by its own warning that fitted
# probabilities numerically 0 or 1 (or rates numerically 0) occurred; fits whose estimates
# still move between epsilon 1e-10 and 1e-14 (separated data), and fits within a factor of 4
# of glm's threshold, are left out. Kept: the family (1 binomial, 2 Poisson), the degree,
# whether glm warns, and its coefficients. Predictor values exact in single precision
# (multiples of 1/8); built here without a random generator.
# Run: Rscript boundary_reference.R > boundary_reference.txt
out <- function(...) cat(..., "\n", sep = " ")
num <- function(v) format(v, digits = 15, scientific = TRUE)
eps <- 10 * .Machine$double.eps
kept <- array(0, c(2, 2, 2))
for (k in 1:20000) {
  code <- 1 + k %% 2
  degree <- 1 + (k %/% 2) %% 2
  n <- 12 + (k * 7) %% 29
  i <- 1:n
  u <- (sin((i + 50 * k) * 12.9898) * 43758.5453) %% 1
  v <- (sin((i + 50 * k) * 78.233) * 43758.5453) %% 1
  x <- round(sort(v) * 8 * 8) / 8
  centre <- 0.5 + 7 * ((k * 0.618) %% 1)
  steep <- 0.5 + 6 * ((k * 0.382) %% 1)
  eta <- 2 - steep * (x - centre)^2
  y <- if (code == 1) as.numeric(u < plogis(eta)) else floor(exp(eta) * 2 * u)
  if (length(unique(y)) < 2 || length(unique(x)) <= degree + 1) next
  family <- if (code == 1) binomial() else poisson()
  X <- outer(x, 0:degree, "^")
  fit <- function(e) suppressWarnings(glm.fit(X, y, family = family, control = glm.control(epsilon = e, maxit = 100)))
  a <- fit(1e-10)
  warned <- FALSE
  b <- withCallingHandlers(glm.fit(X, y, family = family, control = glm.control(epsilon = 1e-14, maxit = 100)),
    warning = function(w) {
      if (grepl("numerically", conditionMessage(w))) warned <<- TRUE
      invokeRestart("muffleWarning")
    })
  if (any(is.na(coef(b))) || !b$converged) next
  if (max(abs(drop(X %*% coef(a)) - drop(X %*% coef(b)))) > 1e-6) next
  mu <- b$fitted.values
  edge <- min(mu, if (code == 1) 1 - mu else Inf)
  if (edge > eps / 4 && edge < eps * 4) next  # too near glm's threshold for another machine's rounding
  if (kept[code, degree, 1 + warned] == 5) next
  kept[code, degree, 1 + warned] <- kept[code, degree, 1 + warned] + 1
  out("fit", code, degree, as.numeric(warned))
  out("x", num(x))
  out("y", num(y))
  out("coefficients", num(coef(b)))
  if (all(kept == 5)) break
}
