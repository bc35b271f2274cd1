# Reference eigenvalues for analyses of the example data (examples/valley_*.dta) whose values
# lie far from zero or at the ends of a double's range: what R gives in units 1 with the
# values as they are, which the engine must give whatever the offset or the scale.
# Linear methods: the eigenvalues as shares of the total variance; unimodal ones: as they are.
# Run: Rscript value_range_reference.R
suppressMessages(library(vegan))

source("read_dta.R")

Y <- read_dta("../../../examples/valley_species.dta", 4)
E <- as.data.frame(read_dta("../../../examples/valley_env.dta", 6))
C <- read_dta("../../../examples/valley_cov.dta", 7)
out <- function(tag, values) cat(sprintf("%-44s", tag), formatC(values[1:4], digits = 5, format = "f"), "\n")
shares <- function(x, centre = TRUE) {
  s <- svd(if (centre) scale(x, scale = FALSE) else x)$d^2
  s / sum(s)
}
rowCentred <- function(x) x - rowMeans(x)
rowNormed <- function(x) x / sqrt(rowSums(x^2))
byNorm <- function(x) sweep(x, 2, sqrt(colSums(scale(x, scale = FALSE)^2)), "/")
rdaShares <- function(r) c(r$CCA$eig, r$CA$eig) / r$tot.chi

# Linear analyses, which an offset of a species (or a variable) must leave alone.
out("PCA", shares(Y))
out("PCA standardised by species", shares(scale(Y)))
out("PCA centred by species and samples", shares(rowCentred(Y)))
out("PCA with a supplementary sample", shares(Y[-5, ]))
out("RDA", rdaShares(rda(Y ~ ., data = E)))
out("RDA standardised by species", rdaShares(rda(Y ~ ., data = E, scale = TRUE)))
out("partial RDA", rdaShares(rda(Y ~ . + Condition(C), data = E)))

# Standardisations, which no scale of the table may change.
out("PCA standardised by samples", shares(rowNormed(Y)))
out("PCA centred and standardised by samples", shares(rowNormed(rowCentred(Y))))
out("PCA standardised by species and samples", shares(byNorm(rowNormed(Y))))
out("non-centred PCA standardised by species", shares(sweep(Y, 2, sqrt(colSums(Y^2)), "/"), FALSE))

# Square roots of a table with one value of 1e22 in sample 3, species 4: the others keep
# what they are beside it.
D <- Y
D[3, 4] <- 1e22
out("CA of square roots, one value 1e22", cca(sqrt(D))$CA$eig)
out("CCA of square roots, one value 1e22", cca(sqrt(D) ~ ., data = E)$CCA$eig)
