/* Visibility of the library's interface. The library is built with hidden visibility by default;
 * RUX_EXPORT marks the functions, classes and operations that make up its public interface.
 * Platform stand-ins and internal helpers carry no mark and stay out of the dynamic symbol table. */
#ifndef RUX_RUX_EXPORT_H
#define RUX_RUX_EXPORT_H

#if defined(__GNUC__) || defined(__clang__)
#define RUX_EXPORT __attribute__((visibility("default")))
#else
#define RUX_EXPORT
#endif

#endif /* RUX_RUX_EXPORT_H */
