# Reference fits for the tests of how far the linear model's passes go: a presence-absence
# response whose quadratic curve is near separation (15 presences in a narrow band of 75 cases)
# and sparse counts, fitted by R's glm until the deviance changes by less than 1e-14. Stopped at
# a relative change of 1e-4 both fits are off in the fourth digit. Predictor values exact in
# single precision (multiples of 1/64), as the model keeps its data; built here without a random
# generator.
# Run: Rscript convergence_reference.R > convergence_reference.txt
n <- 75
i <- 1:n
u <- (sin(i * 12.9898) * 43758.5453) %% 1          # fixed pseudo-noise in [0, 1)
v <- (sin(i * 78.233) * 43758.5453) %% 1
x <- round(sort(v) * 3 * 64) / 64
data <- list(
  presence = as.numeric(u < plogis(2.5 - 25 * (x - 1.3)^2)),
  counts = floor(exp(0.5 - 2 * (x - 1.3)^2) * 2 * u))
families <- list(presence = list(1, binomial()), counts = list(2, poisson()))
out <- function(...) cat(..., "\n", sep = " ")
num <- function(v) format(v, digits = 15, scientific = TRUE)
out("x", num(x))
for (d in names(data)) {
  y <- data[[d]]
  # The presences are near separation: glm warns of fitted probabilities numerically 0 or 1.
  fit <- suppressWarnings(glm(y ~ x + I(x^2), family = families[[d]][[2]],
                              control = glm.control(epsilon = 1e-14, maxit = 100)))
  stopifnot(fit$converged)
  out("fit", d, families[[d]][[1]])
  out("y", num(y))
  out("deviance", num(deviance(fit)), num(fit$null.deviance))
  out("coefficients", num(coef(fit)))
  # The standard errors of the coefficients shown: the information at their own means (vcov
  # takes the working weights of the pass before, whose means differ by about 1e-7).
  X <- model.matrix(fit)
  eta <- drop(X %*% coef(fit))
  w <- families[[d]][[2]]$mu.eta(eta)^2 / families[[d]][[2]]$variance(families[[d]][[2]]$linkinv(eta))
  out("se", num(sqrt(diag(solve(crossprod(X * sqrt(w)))))))
}
