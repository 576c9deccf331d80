// The anchor of the shared precompiled test headers: a target needs one source to build them.
