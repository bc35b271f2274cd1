# Reference for the optimum of a unimodal Poisson curve and its Fieller interval where the
# variances are small: 5000 simulated counts (optimum 5, tolerance 2, peak 55), also with the
# counts in units 1e9 and the predictor in units 1e-6 and 1e6, and the first 300 counts. Values are
# rounded to single precision, as the model holds them.
# Run: Rscript optimum_reference.R > optimum_reference.txt
set.seed(103)
n <- 5000
k <- sample(0:640, n, replace = TRUE)  # the predictor in 64ths, 0 to 10
counts <- rpois(n, exp(log(55) - (k / 64 - 5)^2 / 8))
f32 <- function(v) readBin(writeBin(v, raw(), size = 4), "double", size = 4, n = length(v))
num <- function(v) format(v, digits = 15, scientific = TRUE)
cat("k", k, "\n")
cat("counts", counts, "\n")
# cases, unit of the counts, unit of the predictor
for (f in list(c(5000, 1, 1), c(5000, 1e9, 1), c(5000, 1, 1e-6), c(5000, 1, 1e6), c(300, 1, 1), c(300, 1e9, 1e6))) {
  m <- f[1]
  x <- f32(k[1:m] / 64 * f[3])
  y <- f32(counts[1:m] * f[2])
  fit <- suppressWarnings(glm(y ~ x + I(x^2), family = poisson, control = glm.control(epsilon = 1e-12, maxit = 100)))
  b <- coef(fit)
  V <- vcov(fit)
  u <- -b[2] / (2 * b[3])
  # Fieller: the u where (b1 + 2 b2 u)^2 = t^2 Var(b1 + 2 b2 u), a quadratic in u.
  q <- qt(0.975, fit$df.residual)
  a2 <- 4 * b[3]^2 - 4 * q^2 * V[3, 3]
  a1 <- 4 * b[2] * b[3] - 4 * q^2 * V[2, 3]
  a0 <- b[2]^2 - q^2 * V[2, 2]
  # a1^2 - 4 a2 a0 expanded: with counts in units 1e9 the interval is 1e-7 of the optimum, and the
  # difference of the two products would keep only two of its digits.
  discriminant <- 16 * q^2 * (b[3]^2 * V[2, 2] + b[2]^2 * V[3, 3] - 2 * b[2] * b[3] * V[2, 3]) +
    16 * q^4 * (V[2, 3]^2 - V[2, 2] * V[3, 3])
  limits <- sort((-a1 + c(-1, 1) * sqrt(discriminant)) / (2 * a2))
  cat("case", m, num(f[2]), num(f[3]), num(u), num(1 / sqrt(-2 * b[3])), num(limits), "\n")
}
