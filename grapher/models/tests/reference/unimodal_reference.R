# Reference for the unimodal response curve of the end-to-end test: species 2 of the bundled
# example (valley_species.dta) against the first sample axis (Samp.1) of a CCA of it on
# valley_env.dta by the console engine, fitted as a quadratic Poisson GLM by R's glm.
# Run: Rscript unimodal_reference.R > unimodal_reference.txt
y <- c(0,3,5,2,0,3,0,0,2,1,4,0,0,0,0,5,3,4,0,1,3,0,0,0,0,0,3,0,0,0)
x <- c(0.977100015,-0.491600007,-0.718699992,-0.724900007,-1.74310005,0.408199996,0.640399992,1.8283,-0.431300014,-0.0522600003,-0.729200006,0.381399989,1.34080005,1.24189997,1.38610005,-0.992500007,-0.179299995,0.190500006,1.50109994,-1.15250003,-1.84809995,-0.0889699981,-0.396200001,-1.72930002,-1.74049997,0.0283700004,0.646600008,1.11389995,0.940699995,1.39409995)
fit <- glm(y ~ x + I(x^2), family = poisson, control = glm.control(epsilon = 1e-12, maxit = 100))
b <- coef(fit)
num <- function(v) format(v, digits = 15, scientific = TRUE)
cat("species", 1, "\n")
cat("x", num(x), "\n")
cat("coefficients", num(b), "\n")
cat("optimum", num(-b[2] / (2 * b[3])), "\n")
cat("tolerance", num(1 / sqrt(-2 * b[3])), "\n")
