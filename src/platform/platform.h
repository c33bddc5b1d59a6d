// All platform stand-ins in one include.
#pragma once

#include "platform/dvs.h"
#include "platform/jeb_log.h"
#include "platform/misc.h"
#include "platform/qov.h"
#include "platform/vuq.h"
