// The shared library holds the whole control; this file only gives the
// library target a source of its own.
#include <PavoPP1LTR/PavoPP1LTR.h>
