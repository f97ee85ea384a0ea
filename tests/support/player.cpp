namespace starpath {}
