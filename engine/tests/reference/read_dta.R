# The reference scripts beside this one read the data files with it.
# A data file: title, format, variable count, records (sample number in columns 1-5, values in
# fields of `width` characters, continued on further lines), a record of sample 0.
read_dta <- function(file, width) {
  l <- readLines(file)
  nvar <- as.integer(l[3])
  rows <- list()
  for (line in l[-(1:3)]) {
    num <- suppressWarnings(as.integer(substr(line, 1, 5)))
    if (!is.na(num)) {
      if (num == 0) break
      cur <- as.character(num)
      rows[[cur]] <- numeric(0)
    }
    body <- substring(line, 6)
    starts <- seq(1, nchar(body), by = width)
    rows[[cur]] <- c(rows[[cur]], as.numeric(substring(body, starts, starts + width - 1)))
  }
  do.call(rbind, lapply(rows, function(v) v[1:nvar]))
}
