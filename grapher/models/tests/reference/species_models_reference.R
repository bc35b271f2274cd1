# Reference for the end-to-end test of the three response models on one species of the bundled
# example: species 17 (Ridi.mis, index 16 of valley_species.dta) against the first sample axis
# (Samp.1) of a CCA of it on valley_env.dta by the console engine, as the test's run makes it.
# Each fit is R's own; the statistics are those the models compute from a fit: the Pearson
# dispersion X^2 / residual df (X^2 at the fitted means), F = ((null deviance - deviance) /
# (model df - 1)) / dispersion with its upper tail probability, and AIC = deviance + 2 * model
# df * dispersion. The residual degrees of freedom are the cases less the parameters: a case
# whose fitted mean underflows still counts.
# Run: Rscript species_models_reference.R > species_models_reference.txt
suppressPackageStartupMessages(library(gam))
y <- c(0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,1,0,0,0,2,0,0,0,0,0)
x <- c(0.977100015,-0.491600007,-0.718699992,-0.724900007,-1.74310005,0.408199996,0.640399992,1.8283,-0.431300014,-0.0522600003,-0.729200006,0.381399989,1.34080005,1.24189997,1.38610005,-0.992500007,-0.179299995,0.190500006,1.50109994,-1.15250003,-1.84809995,-0.0889699981,-0.396200001,-1.72930002,-1.74049997,0.0283700004,0.646600008,1.11389995,0.940699995,1.39409995)
n <- length(y)
num <- function(v) format(v, digits = 15, scientific = TRUE)
statistics <- function(key, mu, deviance, null, residualDf) {
  dispersion <- sum((y - mu)^2 / mu) / residualDf
  modelDf <- n - residualDf
  f <- ((null - deviance) / (modelDf - 1)) / dispersion
  cat(key, num(residualDf), num(f), num(pf(f, modelDf - 1, residualDf, lower.tail = FALSE)),
      num(deviance + 2 * modelDf * dispersion), "\n")
}
cat("species", 16, "\n")
cat("y", y, "\n")
cat("x", num(x), "\n")
# Some fitted means underflow (glm warns that fitted rates are numerically 0).
glmFit <- suppressWarnings(glm(y ~ x + I(x^2), family = poisson, control = glm.control(epsilon = 1e-12, maxit = 100)))
statistics("glm", fitted(glmFit), deviance(glmFit), glmFit$null.deviance, glmFit$df.residual)
cat("glmdeviance", num(deviance(glmFit)), num(glmFit$null.deviance), "\n")
gamFit <- gam(y ~ s(x, df = 3), family = poisson, control = gam.control(epsilon = 1e-12, maxit = 100))
statistics("gam", fitted(gamFit), deviance(gamFit), gamFit$null.deviance, gamFit$df.residual)
# The loess model's default options without robustness: span 0.67, local lines, exact surface.
loessFit <- loess(y ~ x, span = 0.67, degree = 1, family = "gaussian", surface = "direct", statistics = "exact")
cat("loess", num(loessFit$enp), num(loessFit$s), "\n")
