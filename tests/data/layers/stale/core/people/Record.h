#pragma once

#include "core/people/CPlayer.h"
