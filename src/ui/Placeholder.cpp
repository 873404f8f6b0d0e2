namespace kavrel {}
