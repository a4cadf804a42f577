#pragma once

#include "app/SubCommand.h"

// `remove-newest [N] [--dry-run]`: takes the newest draw, or the newest N, off the
// history, which stays without gaps from its first draw; a version is kept first.
SubCommand RemoveNewestCommand();
