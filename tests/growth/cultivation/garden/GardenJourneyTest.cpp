#include "support/Journey.h"
