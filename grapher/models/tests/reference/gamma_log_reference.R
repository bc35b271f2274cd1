# Reference fits for the passes of the gamma family with the log link, which close in on the
# estimates by a constant share each: generated amounts along a gradient with a large dispersion
# (gamma shapes 0.3 to 3.3), whose passes are among the slowest. Kept are fits that R's glm
# settles at its defaults (epsilon 1e-8 within 25 iterations), with the iterations it took there
# and at epsilon 1e-14, and the coefficients where glm's iterations lead: at a deviance change
# of 1e-14 the estimates of these linear passes are still some 1e-8 off, so the iterations go
# on one at a time until the coefficients stop changing. Predictor values and amounts exact in
# single precision, as the model keeps its data (multiples of 1/8 and of 1/1024); built here
# without a random generator.
# Run: Rscript gamma_log_reference.R > gamma_log_reference.txt
out <- function(...) cat(..., "\n", sep = " ")
num <- function(v) format(v, digits = 15, scientific = TRUE)
kept <- 0
for (k in 1:300) {
  n <- 15 + (k * 7) %% 40
  i <- 1:n
  u <- (sin((i + 70 * k) * 12.9898) * 43758.5453) %% 1
  v <- (sin((i + 70 * k) * 78.233) * 43758.5453) %% 1
  x <- round(sort(v) * 10 * 8) / 8
  shape <- 0.3 + 3 * ((k * 0.618) %% 1)
  mu <- exp(1 + 0.3 * x - 0.03 * x^2)
  y <- pmax(round(qgamma(pmin(pmax(u, 1e-3), 1 - 1e-3), shape = shape, scale = mu / shape) * 1024), 1) / 1024
  degree <- (k %/% 2) %% 2 + 1
  X <- outer(x, 0:degree, "^")
  usual <- suppressWarnings(glm.fit(X, y, family = Gamma("log")))
  tight <- suppressWarnings(glm.fit(X, y, family = Gamma("log"), control = glm.control(epsilon = 1e-14, maxit = 200)))
  # The slow ones: those R itself needs 17 iterations or more for at 1e-14.
  if (!usual$converged || !tight$converged || tight$iter < 17) next
  settled <- coef(tight)
  for (step in 1:1000) {
    last <- settled
    settled <- coef(suppressWarnings(glm.fit(X, y, family = Gamma("log"), start = last,
                                             control = glm.control(maxit = 1))))
    if (all(abs(settled - last) <= 1e-13 * abs(last))) break
  }
  stopifnot(step < 1000)
  out("fit", degree, usual$iter, tight$iter)
  out("x", num(x))
  out("y", num(y))
  out("coefficients", num(settled))
  kept <- kept + 1
  if (kept == 20) break
}
