# Reference for the units table of the response models' tests: quadratic GLMs of a Poisson count,
# a normal level and a gamma amount (log link) on x, in units 1, fitted by R's glm; the optimum
# and tolerance of the unimodal curves with their standard errors by the delta method.
# Run: Rscript units_reference.R > units_reference.txt
n <- 24
i <- 1:n
u <- (sin(i * 12.9898) * 43758.5453) %% 1          # fixed pseudo-noise in [0, 1)
x <- i / 2
data <- list(
  count = round(exp(2 - (x - 6)^2 / 8) * (0.6 + 0.8 * u)),
  level = round((1 + 0.8 * x - 0.05 * x^2 + (u - 0.5)) * 64) / 64,
  amount = round(exp(0.5 + 0.3 * x - 0.025 * x^2) * (0.5 + u) * 64) / 64)
families <- list(count = poisson(), level = gaussian(), amount = Gamma(link = "log"))
num <- function(v) format(v, digits = 15, scientific = TRUE)
for (name in names(data)) {
  y <- data[[name]]
  fit <- glm(y ~ x + I(x^2), family = families[[name]], control = glm.control(epsilon = 1e-15, maxit = 100))
  null <- glm(y ~ 1, family = families[[name]], control = glm.control(epsilon = 1e-15, maxit = 100))
  b <- coef(fit)
  v <- vcov(fit)
  cat("fit", name, "\n")
  cat("response", num(y), "\n")
  cat("deviance", num(deviance(fit)), num(deviance(null)), "\n")
  cat("dispersion", num(sum(fit$weights * fit$residuals^2) / fit$df.residual), "\n")
  cat("coefficients", num(b), "\n")
  cat("se", num(sqrt(diag(v))), "\n")
  if (name != "level") {
    opt <- -b[2] / (2 * b[3])
    vopt <- (v[2, 2] + 4 * opt * v[2, 3] + 4 * opt^2 * v[3, 3]) / (4 * b[3]^2)
    cat("optimum", num(c(opt, sqrt(vopt))), "\n")
    cat("tolerance", num(c(1 / sqrt(-2 * b[3]), sqrt(v[3, 3] / (-8 * b[3]^3)))), "\n")
  }
}
