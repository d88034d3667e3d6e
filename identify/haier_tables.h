#pragma once

namespace tavrin {}
