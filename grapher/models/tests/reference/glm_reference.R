# Reference fits for the generalised linear model's tests: every family with one and two
# predictors at degrees 1 to 3 (with and without interaction), on data built here without a
# random generator. Values are exact in single precision, as the model keeps its data.
# Run: Rscript glm_reference.R > glm_reference.txt
n <- 40
i <- 1:n
u <- (sin(i * 12.9898) * 43758.5453) %% 1          # fixed pseudo-noise in [0, 1)
x <- round(seq(-2, 2, length.out = n) * 64) / 64
z <- round(cos(i * 1.3) * 1.5 * 64) / 64
m <- 5 + (i %% 6)
eta <- 0.3 + x - 0.6 * x^2 + 0.4 * z
data <- list(
  normal = round((1 + x - 0.5 * x^2 + 0.3 * z + (u - 0.5)) * 256) / 256,
  binomial = pmin(m, pmax(0, round(m * plogis(eta) + 1.6 * (u - 0.5)))),
  poisson = pmax(0, round(exp(1 + 0.5 * x - 0.4 * x^2 + 0.3 * z) * (0.4 + 1.2 * u))),
  gamma = pmax(1, round(exp(0.5 + 0.3 * x - 0.2 * x^2 + 0.2 * z) * (0.3 + 1.4 * u) * 256)) / 256)
families <- list(list(0, "normal", gaussian()), list(1, "binomial", binomial()), list(2, "poisson", poisson()),
                 list(3, "gamma", Gamma(link = "inverse")), list(4, "gamma", Gamma(link = "log")))
terms <- function(two, degree, interaction) {
  if (!two) return(c("x", "I(x^2)", "I(x^3)")[seq_len(degree)])
  t <- c("x", "z")
  if (degree >= 2) t <- c(t, "I(x^2)", "I(z^2)", if (interaction) "I(x*z)")
  if (degree == 3) t <- c(t, "I(x^3)", "I(z^3)", if (interaction) c("I(x*z^2)", "I(x^2*z)"))
  t
}
designs <- list(c(1, 1, 0), c(1, 2, 0), c(1, 3, 0), c(2, 1, 0), c(2, 2, 0), c(2, 2, 1), c(2, 3, 1))
out <- function(...) cat(..., "\n", sep = " ")
num <- function(v) format(v, digits = 15, scientific = TRUE)
out("x", num(x))
out("z", num(z))
out("m", m)
for (d in names(data)) out("data", d, num(data[[d]]))
for (f in families) {
  y <- data[[f[[2]]]]
  lhs <- if (f[[1]] == 1) "cbind(y, m - y)" else "y"
  for (des in designs) {
    two <- des[1] == 2
    rhs <- paste(terms(two, des[2], des[3] == 1), collapse = " + ")
    fit <- tryCatch(glm(as.formula(paste(lhs, "~", rhs)), family = f[[3]],
                        control = glm.control(epsilon = 1e-15, maxit = 200)),
                    error = function(e) NULL, warning = function(w) NULL)
    if (is.null(fit) || !fit$converged) next
    null <- glm(as.formula(paste(lhs, "~ 1")), family = f[[3]], control = glm.control(epsilon = 1e-15, maxit = 200))
    pearson <- sum(fit$weights * fit$residuals^2) / fit$df.residual
    a <- anova(null, fit, dispersion = pearson, test = "F")
    out("fit", f[[1]], f[[2]], des[1], des[2], des[3])
    out("deviance", num(deviance(fit)), num(deviance(null)))
    out("dispersion", num(pearson))
    out("coefficients", num(coef(fit)))
    out("variances", num(diag(vcov(fit))))
    out("ftest", num(a$F[2]), num(a[["Pr(>F)"]][2]))
  }
}
