import Velmora

// The help flow's state machine, created per run of the help.
FeatureHelpFlow {}
