#include "identify/haier_tables.h"
