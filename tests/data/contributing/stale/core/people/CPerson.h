/* Defines CPerson as an empty class without members or bases. */
class CPerson {};
