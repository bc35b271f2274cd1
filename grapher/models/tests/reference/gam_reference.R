# Reference fits for the additive model's tests: gaussian, binomial (presence) and Poisson
# responses on one and two predictors, data of six significant digits built here without a
# random generator, the local scoring held to the model's own stopping rules.
# Run: Rscript gam_reference.R > gam_reference.txt
suppressPackageStartupMessages(library(gam))
n <- 50
i <- 1:n
u <- (sin(i * 12.9898) * 43758.5453) %% 1
x <- signif(seq(0.5, 9.5, length.out = n) + 0.1 * (u - 0.5), 6)
z <- signif(1 + 8 * ((i * 17) %% n) / (n - 1) + 0.05 * u, 6)   # spread evenly, in scrambled order
hump <- 2.5 * exp(-(x - 5)^2 / 5)
data <- list(
  normal = signif(1 + hump + 0.2 * z + (u - 0.5), 6),
  binomial = as.numeric(hump + 0.15 * z + 2.5 * (u - 0.5) > 1.6),
  poisson = round(exp(0.2 + 0.5 * hump) * (0.5 + u)))
families <- list(list(0, "normal", gaussian()), list(1, "binomial", binomial()), list(2, "poisson", poisson()))
out <- function(...) cat(..., "\n", sep = " ")
num <- function(v) format(v, digits = 15, scientific = TRUE)
out("x", num(x))
out("z", num(z))
for (d in names(data)) out("data", d, num(data[[d]]))
control <- gam.control(epsilon = 1e-4, bf.epsilon = 1e-4, maxit = 15, bf.maxit = 10)
for (f in families) {
  y <- data[[f[[2]]]]
  for (design in list(c(1, 3, 0), c(1, 1, 0), c(2, 3, 2), c(2, 2.5, 4))) {
    rhs <- paste0("s(x, ", design[2], ")")
    if (design[1] == 2) rhs <- paste0(rhs, " + s(z, ", design[3], ")")
    fit <- gam(as.formula(paste("y ~", rhs)), family = f[[3]], control = control)
    out("fit", f[[1]], design)
    out("deviance", num(c(fit$deviance, fit$null.deviance)))
    out("nlchisq", num(fit$nl.chisq))
    out("fitted", num(fitted(fit)))
  }
}
