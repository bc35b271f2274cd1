#pragma once
// The earlier outputs of each kind that a run replaces, as short as their writers make them: a
// print file, a SOL file and an environment-by-species table of a run before.
#include <string>

namespace runoutputs {

inline const std::string kEarlierPrint =
    " Program GRADIX Version 1.0\n"
    " GRADIX performs (partial) (detrended) (canonical) correspondence analysis,\n"
    " principal components analysis and redundancy analysis.\n\n"
    " For explanation of the input/output see the engine's manual,\n"
    " docs/engine.md in the program suite.\n\n"
    " *** Type of analysis ***\n run before\n";
inline const std::string kEarlierSol =
    " run before\n  CA \t Canonical axes:\t 0\t Covariables:\t  0\t Scaling:\t 2\t          \t          \n"
    " No transformation\n\n\n\n \n";
inline const std::string kEarlierTable =
    "Environment-by-species table, analysis 5.  1 Vars    2 Specs  0 Cov\n (I5/  1(8F9.4:/))\n     2\n"
    "    1\n   0.5000  -0.5000\nSp1     Sp2     \nMoisture\n";

}  // namespace runoutputs
