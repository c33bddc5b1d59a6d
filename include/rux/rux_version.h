/* Version of the rux library. Kept by hand; the build checks it against the project version. */
#ifndef RUX_RUX_VERSION_H
#define RUX_RUX_VERSION_H

#define RUX_VERSION_MAJOR 0
#define RUX_VERSION_MINOR 1
#define RUX_VERSION_PATCH 0
#define RUX_VERSION_STRING "0.1.0"

#endif /* RUX_RUX_VERSION_H */
