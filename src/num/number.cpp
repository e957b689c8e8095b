#include "num/number.h"
